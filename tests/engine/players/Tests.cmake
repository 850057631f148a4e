set(test_sources
  ComputerPlayerTest.cpp
  GameTest.cpp
  GeneratorHarness.h
  LexiconIndexTest.cpp
  MoveGeneratorTest.cpp)
