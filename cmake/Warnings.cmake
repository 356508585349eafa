# Warnings are errors for our own code; third-party headers come in as system includes.
set(KITCHEN_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter)

function(kitchen_warnings target)
  target_compile_options(${target} PRIVATE ${KITCHEN_WARNINGS})
endfunction()
