# Warnings are errors for our own code; third-party headers come in as system includes.
set(KITCHEN_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter)

# GCC 12 at -O3 reports false -Wrestrict and -Wstringop-overflow errors
# inside libstdc++'s string code; they stay warnings there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND KITCHEN_WARNINGS -Wno-error=restrict -Wno-error=stringop-overflow)
endif()

function(kitchen_warnings target)
  target_compile_options(${target} PRIVATE ${KITCHEN_WARNINGS})
endfunction()
