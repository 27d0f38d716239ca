# Warnings for our own targets only: third-party headers come in as system includes.
function(rampart_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Woverloaded-virtual
                                           -Wimplicit-fallthrough)
endfunction()
