#include "windows/game/GameWindow.h"
#include "windows/records/OptionsWindow.h"
