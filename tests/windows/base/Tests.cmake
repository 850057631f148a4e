set(test_sources
  DisplayScaleTest.cpp
  GameModelTest.cpp
  TwipsTest.cpp)
