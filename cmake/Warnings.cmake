# One place for the compiler warnings of every target.
function(quila_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Werror=switch)
  get_target_property(_libs ${target} LINK_LIBRARIES)
  if(NOT "${_libs}" MATCHES "Qt6")
    # Qt's own headers and moc output trip the old-style-cast warning.
    target_compile_options(${target} PRIVATE -Wold-style-cast)
  endif()
  if(QUILA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
