# The front end as a module the game opens (dlopen) only when it wants a window or a picture, so
# a headless run loads none of SDL's libraries (nor the image, font, sound and GL libraries
# behind them). The module holds the front end's code and links SDL; the engine's code stays in
# the program, which exports it to the module, so every registry and type slot exists once.
# Tests and benchmarks keep linking the static countertop_frontend.
set_target_properties(countertop_frontend PROPERTIES POSITION_INDEPENDENT_CODE ON)
add_library(countertop-frontend MODULE $<TARGET_OBJECTS:countertop_frontend>)
target_link_libraries(countertop-frontend PRIVATE PkgConfig::SDL2)
# Built beside the program, where the build tree's program looks for it.
set_target_properties(countertop-frontend PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY
  ${CMAKE_BINARY_DIR})

# A program that opens the module: it exports its symbols and carries the whole engine, since the
# module may call engine code the program itself never does.
function(ct_opens_frontend_module program)
  target_include_directories(${program} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  set_target_properties(${program} PROPERTIES ENABLE_EXPORTS ON)
  target_link_options(${program} PRIVATE
    "LINKER:--whole-archive" $<TARGET_FILE:countertop_engine> "LINKER:--no-whole-archive")
  target_link_libraries(${program} PRIVATE ${CMAKE_DL_LIBS})
  target_compile_definitions(${program} PRIVATE
    CT_FRONTEND_MODULE="$<TARGET_FILE_NAME:countertop-frontend>")
  add_dependencies(${program} countertop-frontend)
endfunction()
