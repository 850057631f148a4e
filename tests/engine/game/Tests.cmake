set(test_sources
  BoardTest.cpp
  ClubDrawTest.cpp
  DrawStepTest.cpp
  EndOfGameTest.cpp
  ExchangeTest.cpp
  GameSetupTest.cpp
  HistoryLineTest.cpp
  KeyboardPlacementTest.cpp
  LaidBoard.h
  LetterValueTest.cpp
  ManualDrawTest.cpp
  MoveClockTest.cpp
  MoveCountTest.cpp
  PlacingTest.cpp
  RandomGameTest.cpp
  SavedGameStateTest.cpp
  ScenarioTest.cpp
  StrengthSettingTest.cpp
  TopHistoryTest.cpp
  TurnsTest.cpp)
# The seeded whole games take seconds: the quick loop leaves them out.
set(slow_tests "Kinds/RandomGames*")
