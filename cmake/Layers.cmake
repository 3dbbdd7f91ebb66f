# The folders of the core form layers, each including only itself and those below it:
#   geometry/  points, the named roundings, plane geometry, the 3x3 solver, arcs
#   model/     strokes, sketches, planes, the elements, pens, the settings
#   files/, recognition/ above the model; app/, dialogs/ and cli/ above the core.
# The configure step fails when a file of a layer includes a header of a layer it may not.
function(quila_check_layer folder)
  set(_allowed ${ARGN})
  file(GLOB _files ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(_file IN LISTS _files)
    file(STRINGS ${_file} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z_]+/")
    foreach(_line IN LISTS _includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z_]+)/.*$" "\\1" _layer "${_line}")
      if(NOT _layer IN_LIST _allowed)
        message(FATAL_ERROR "${_file} includes a header of ${_layer}/; ${folder}/ may include only ${_allowed}")
      endif()
    endforeach()
  endforeach()
endfunction()

function(quila_check_layers)
  quila_check_layer(geometry geometry)
  quila_check_layer(model geometry model)
  quila_check_layer(files geometry model files recognition)
  quila_check_layer(recognition geometry model files recognition)
  quila_check_layer(recognition/avanzato geometry model files recognition)
endfunction()
