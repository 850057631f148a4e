#include "game/ui/FrmMotrel.h"
#include "records/ui/FrmOpt.h"
