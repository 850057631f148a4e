set(test_sources
  DisplayScaleTest.cpp
  GameModelTest.cpp
  ProgramIndexTest.cpp
  TwipsTest.cpp)
