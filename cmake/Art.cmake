# Bakes every folder of content/art into build/assets/atlas/<atlas>.png + .json, and copies the
# sound recipes of content/audio to build/assets/audio. A changed, added or removed SVG rebakes
# its atlas on the next build.
find_package(Python3 COMPONENTS Interpreter)
find_program(CT_RSVG_CONVERT rsvg-convert)

set(CT_ATLAS_OUT ${CMAKE_BINARY_DIR}/assets/atlas)
set(CT_ATLAS_BAKER ${CMAKE_SOURCE_DIR}/tools/atlas-baker/bake_atlas.py)
set(CT_ATLAS_OUTPUTS)

if(Python3_Interpreter_FOUND AND CT_RSVG_CONVERT)
  file(GLOB CT_ART_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/art/*)
  foreach(dir ${CT_ART_DIRS})
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    get_filename_component(atlas ${dir} NAME)
    file(GLOB svgs CONFIGURE_DEPENDS ${dir}/*.svg)
    if(NOT svgs)
      continue()
    endif()
    set(deps ${svgs} ${CT_ATLAS_BAKER})
    if(EXISTS ${dir}/sprites.json)
      list(APPEND deps ${dir}/sprites.json)
    endif()
    add_custom_command(
      OUTPUT ${CT_ATLAS_OUT}/${atlas}.png ${CT_ATLAS_OUT}/${atlas}.json
      COMMAND ${Python3_EXECUTABLE} ${CT_ATLAS_BAKER} ${dir} ${CT_ATLAS_OUT} --name ${atlas}
      DEPENDS ${deps}
      COMMENT "Baking atlas ${atlas}"
      VERBATIM)
    list(APPEND CT_ATLAS_OUTPUTS ${CT_ATLAS_OUT}/${atlas}.png ${CT_ATLAS_OUT}/${atlas}.json)
  endforeach()
else()
  message(WARNING "atlases not baked: needs python3 and rsvg-convert (librsvg2-bin)")
endif()

file(GLOB CT_AUDIO_RECIPES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/audio/*.json)
set(CT_AUDIO_OUTPUTS)
foreach(recipe ${CT_AUDIO_RECIPES})
  get_filename_component(fname ${recipe} NAME)
  set(out ${CMAKE_BINARY_DIR}/assets/audio/${fname})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${recipe} ${out}
    DEPENDS ${recipe} VERBATIM)
  list(APPEND CT_AUDIO_OUTPUTS ${out})
endforeach()

add_custom_target(art_assets ALL DEPENDS ${CT_ATLAS_OUTPUTS} ${CT_AUDIO_OUTPUTS})
