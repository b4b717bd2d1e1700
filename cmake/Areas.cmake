# games_add_areas(<library>): a folder whose code is split into area subfolders
# (framework/graphics, framework/net, ...). Each area's CMakeLists.txt adds its sources to the one
# library with target_sources and its tests with games_add_test. The library exists once an area does.
macro(games_add_areas library)
  file(GLOB _area_lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  if(_area_lists)
    add_library(${library} STATIC)
    target_link_libraries(${library} PUBLIC platform PRIVATE games_warnings)
    foreach(_list ${_area_lists})
      get_filename_component(_area ${_list} DIRECTORY)
      add_subdirectory(${_area})
    endforeach()
  endif()
endmacro()

# games_add_subfolders(): every subfolder with a CMakeLists.txt (tools/, bench/, fuzz/).
macro(games_add_subfolders)
  file(GLOB _sub_lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(_list ${_sub_lists})
    get_filename_component(_sub ${_list} DIRECTORY)
    add_subdirectory(${_sub})
  endforeach()
endmacro()
