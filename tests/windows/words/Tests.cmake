set(test_sources
  AllWordsWindowTest.cpp
  DictionaryWindowTest.cpp
  HardWordsWindowTest.cpp
  PatternSearchWindowTest.cpp
  WordToolEnterTest.cpp
  WordToolFixture.h)
