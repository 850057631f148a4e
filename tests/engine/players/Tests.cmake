set(test_sources
  ComputerPlayerTest.cpp
  EndGameTest.cpp
  GeneratorHarness.h
  LeaveValuesTest.cpp
  LexiconIndexTest.cpp
  MoveGeneratorTest.cpp)
