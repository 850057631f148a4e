/*
 * Takes a game from the game-type window to a running game window. startGame, or
 * startGameToOpenSaved, checks the names, picks the first player and sets the mode.
 * buildGameWindow then resets the game and window variables and fits the table to Duplicate or
 * Top. setUpGame handles Training and Classic and returns the Classic announcement, and
 * finishSetUp hides the tiles and starts the clock. All of them work on the GameState,
 * GameWindowState and Options reached through the GameContext, so later steps read what earlier
 * ones wrote, such as the mode and currentPlayer.
 */
#include "engine/game/GameSetup.h"

#include "engine/game/TopTurn.h"
#include "engine/records/Text.h"

namespace lettrix {
namespace {

// Names are cut to this many characters by text::leftChars, so a 14-character name keeps its first
// 10.
constexpr std::size_t kNameLength = 10;
const std::string kDragHint =
    "Pour composer un mot, faire glisser les jetons du chevalet vers le tableau de jeu.";

// All five boxes are stored, not only the ones the chosen mode used.
void rememberNames(Options& options, const NameBoxes& names) {
    options.soloName = names.solo;
    options.classicName1 = names.classic1;
    options.classicName2 = names.classic2;
    options.duplicateName1 = names.duplicate1;
    options.duplicateName2 = names.duplicate2;
}

} // namespace

// Every check comes before any write, so a missing name returns early and leaves the GameState and
// Options untouched. In Classic, an empty first box returns 1 even when the second is empty too.
int startGame(GameContext state, GameMode mode, const NameBoxes& names, RandomSource& random) {
    GameState& g = state.game;
    switch (mode) {
    case GameMode::Training:
        if (names.solo.empty()) {
            return 1;
        }
        g.currentPlayer = 1;
        g.playerName1 = text::leftChars(names.solo, kNameLength);
        break;
    case GameMode::Classic:
        if (names.classic1.empty()) {
            return 1;
        }
        if (names.classic2.empty()) {
            return 2;
        }
        // setUpGame later names the starter from this value: 1 gives playerName1, anything else
        // playerName2.
        g.currentPlayer = static_cast<std::uint8_t>(random.pick(2));
        g.playerName1 = text::leftChars(names.classic1, kNameLength);
        g.playerName2 = text::leftChars(names.classic2, kNameLength);
        break;
    case GameMode::Duplicate:
        if (names.duplicate1.empty()) {
            return 1;
        }
        if (names.duplicate2.empty()) {
            return 2;
        }
        g.currentPlayer = 1;
        g.playerName1 = text::leftChars(names.duplicate1, kNameLength);
        g.playerName2 = text::leftChars(names.duplicate2, kNameLength);
        break;
    case GameMode::Top:
        if (names.solo.empty()) {
            return 1;
        }
        g.currentPlayer = 1;
        g.playerName1 = text::leftChars(names.solo, kNameLength);
        // In Top the second player is not a person; kTopName is what the score side shows for the
        // best placement.
        g.playerName2 = kTopName;
        break;
    // No mode chosen: the focus goes to the first box and nothing is written.
    case GameMode::None:
        return 1;
    }
    // The mode and the remembered names are written only once every name the mode needs was found.
    g.gameMode = mode;
    rememberNames(state.options, names);
    return 0;
}

// There is no name check here, and the solo name may be empty. openSavedAtStart later keeps
// buildGameWindow from refilling the bag, keeps setUpGame from setting the Training captions, and
// keeps finishSetUp from starting the clock.
void startGameToOpenSaved(GameContext state, const NameBoxes& names) {
    GameState& g = state.game;
    g.openSavedAtStart = true;
    g.gameMode = GameMode::Training;
    state.options.manualDraw = 0;
    g.currentPlayer = 1;
    g.playerName1 = text::leftChars(names.solo, kNameLength);
    rememberNames(state.options, names);
}

void buildGameWindow(GameContext state, Table& table) {
    GameState& g = state.game;
    g.gameOver = false;
    g.beforeGameWindow = false;
    g.manualDrawPlayer = 0;
    g.unsavedChanges = false;
    g.manualDrawOpen = false;
    g.historyCount = 0;
    state.window.resetForNewWindow();
    // The whole table is replaced, so every caption, label and control starts from its default
    // before the mode-specific lines below.
    table = Table{};
    table.moveClock = "00:00:00";
    g.drawNumber = 1;
    if (!g.openSavedAtStart) {
        // Tiles are numbered from 1 to kTileCount, so index 0 never stands for a tile and is kept
        // at 0.
        g.inBag.fill(1);
        g.inBag[0] = 0;
    }
    // Duplicate and Top share the wider second-row gap (585) and the second player's column.
    // Exchange is off in both, and pass is allowed only in Top.
    if (g.gameMode == GameMode::Duplicate) {
        table.caption = "Motrellographe - Mode Duplicate";
        table.controls.exchangeEnabled = false;
        table.controls.passEnabled = false;
        table.secondRowGap = 585;
        table.info =
            "Le joueur qui réalise le placement le plus élevé en points, place son mot sur le plateau, "
            "puis clique sur ''Compter les points''.";
        table.player2Shown = true;
    }
    if (g.gameMode == GameMode::Top) {
        table.caption = "Motrellographe - Mode Duplicate contre le top";
        table.controls.exchangeEnabled = false;
        table.controls.passEnabled = true;
        table.secondRowGap = 585;
        table.info = "Trouvez le meilleur placement du tirage : une fois votre coup validé, le top est placé "
                     "sur la grille.";
        table.player2Shown = true;
    }
    // With timing off, the countdown is hidden and shows "000".
    if (state.options.timingOn == 0) {
        table.timingShown = false;
        table.secondsLeft = "000";
    }
}

std::optional<Message> setUpGame(GameContext state, Table& table) {
    GameState& g = state.game;
    GameWindowState& w = state.window;
    std::optional<Message> announcement;
    // The option is copied into the window for this game, so a later change of the option leaves a
    // running game as it was.
    w.manualDrawGame = state.options.manualDraw;
    if (w.manualDrawGame == 1) {
        // With manual draw, Classic shows rack 2 and every other mode shows rack 1.
        if (g.gameMode == GameMode::Classic) {
            table.rack2Shown = true;
        } else {
            table.rack1Shown = true;
        }
    }
    // A Training window opened for a saved game skips these captions. Duplicate and Top got theirs
    // in buildGameWindow, so they take neither branch.
    if (g.gameMode == GameMode::Training && !g.openSavedAtStart) {
        table.caption = "Motrellographe - Mode Entraînement";
        table.info = kDragHint;
        table.combinedShown = false;
        table.secondRowGap = 295;
        table.controls.passEnabled = false;
    } else if (g.gameMode == GameMode::Classic) {
        table.caption = "Motrellographe - Mode Classique";
        table.player2Shown = true;
        w.turnPlayer = g.currentPlayer;
        const std::string& starter = g.currentPlayer == 1 ? g.playerName1 : g.playerName2;
        const std::string nl = text::kCrLf;
        announcement = Message{nl + "    Après tirage aléatoire par l'ordinateur,      " + nl + nl + "    " +
                                   starter + " commence la partie.",
                               "", MessageIcon::Information, MessageButtons::Ok};
        table.info = starter + " commence la partie." + nl + kDragHint;
        g.firstPlayerName = starter;
    }
    // Empty in every mode but Classic, so the window goes straight to finishSetUp.
    return announcement;
}

void finishSetUp(GameContext state, Table& table) {
    // Index 0 is not a tile, so the loop runs from 1 to kTileCount.
    for (int t = 1; t <= kTileCount; ++t) {
        table.tiles[t].shown = false;
    }
    if (!state.game.openSavedAtStart) {
        state.window.clockRunning = true;
    }
}

} // namespace lettrix
