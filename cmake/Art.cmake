# Bakes every folder of content/art into build/assets/atlas/<atlas>.png + .json, and copies the
# sound recipes of content/audio to build/assets/audio. A changed, added or removed SVG rebakes
# its atlas on the next build. A folder with a families.json (the interface) becomes one atlas
# per screen family, <folder>_<family>, plus <folder>_shared and <folder>_other; its split
# follows the prefabs and skeletons, so a changed prefab rebakes it too.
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
    if(EXISTS ${dir}/families.json)
      file(READ ${dir}/families.json families_text)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dir}/families.json)
      string(JSON nfamilies LENGTH "${families_text}" families)
      set(outs)
      set(groups shared other)
      math(EXPR last "${nfamilies} - 1")
      foreach(i RANGE ${last})
        string(JSON family MEMBER "${families_text}" families ${i})
        list(APPEND groups ${family})
      endforeach()
      foreach(g ${groups})
        list(APPEND outs ${CT_ATLAS_OUT}/${atlas}_${g}.png ${CT_ATLAS_OUT}/${atlas}_${g}.json)
      endforeach()
      file(GLOB_RECURSE prefabs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/prefabs/*.json)
      file(GLOB skeletons CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/anim/*.json)
      add_custom_command(
        OUTPUT ${outs}
        COMMAND ${Python3_EXECUTABLE} ${CT_ATLAS_BAKER} ${dir} ${CT_ATLAS_OUT}
                --split ${dir}/families.json --prefabs ${CMAKE_SOURCE_DIR}/content/prefabs
                --anim ${CMAKE_SOURCE_DIR}/content/anim
        DEPENDS ${deps} ${dir}/families.json ${prefabs} ${skeletons}
                ${CMAKE_SOURCE_DIR}/tools/atlas-baker/split_families.py
        COMMENT "Baking the ${atlas} atlases, one per family"
        VERBATIM)
      list(APPEND CT_ATLAS_OUTPUTS ${outs})
      # A build tree from before the split keeps no whole atlas the window would index too.
      file(REMOVE ${CT_ATLAS_OUT}/${atlas}.png ${CT_ATLAS_OUT}/${atlas}.json)
      continue()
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
