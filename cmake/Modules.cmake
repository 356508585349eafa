# kitchen_library(name SOURCES ... DEPS ... [PKG pkgconfig-names...])
# One static library per area. Headers are included from the repository root,
# e.g. #include "engine/base/Ref.h".
function(kitchen_library name)
  cmake_parse_arguments(KL "" "" "SOURCES;DEPS;SYSTEM_DEPS" ${ARGN})
  add_library(${name} STATIC ${KL_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${KL_DEPS} ${KL_SYSTEM_DEPS})
  kitchen_warnings(${name})
endfunction()

# kitchen_test(name SOURCES ... DEPS ...)
# One GoogleTest executable, registered with CTest test by test.
function(kitchen_test name)
  cmake_parse_arguments(KT "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${KT_SOURCES})
  target_link_libraries(${name} PRIVATE ${KT_DEPS} GTest::gtest GTest::gtest_main)
  kitchen_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
