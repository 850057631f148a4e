set(test_sources
  ComputerPlayerTest.cpp
  EndGameTest.cpp
  GameTest.cpp
  GeneratorHarness.h
  LeaveValuesTest.cpp
  LexiconIndexTest.cpp
  MoveGeneratorTest.cpp)
