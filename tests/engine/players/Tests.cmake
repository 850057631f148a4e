set(test_sources
  ComputerPlayerTest.cpp
  GeneratorHarness.h
  LexiconIndexTest.cpp
  MoveGeneratorTest.cpp)
