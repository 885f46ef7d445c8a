# vex_add_tests(<name> <folder> <libraries>...)
# Builds every <folder>/tests/*_test.cpp into one GoogleTest executable and
# registers its cases with CTest.  Tests live beside the code they test.
if(VEX_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

function(vex_add_tests name folder)
  if(NOT VEX_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE VEX_TEST_DATA_DIR="${folder}/tests/data"
                                             VEX_TEST_GOLDEN_DIR="${folder}/tests/golden")
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
