# The `assets` target fills the folder beside the programs. What is read as written is copied here; tools/bake adds
# what has to be baked.
set(ASSET_SOURCE_DIR ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets)

foreach(folder animations config models resources)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ASSET_SOURCE_DIR}/${folder}/*)
    # The list is an input too, so that a removed file leaves the copy.
    set(list ${CMAKE_BINARY_DIR}/copied/${folder}.list)
    set(stamp ${CMAKE_BINARY_DIR}/copied/${folder}.stamp)
    file(CONFIGURE OUTPUT ${list} CONTENT "${files}")
    add_custom_command(OUTPUT ${stamp} DEPENDS ${files} ${list} COMMENT "Copying assets/${folder}"
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${ASSET_OUTPUT_DIR}/${folder}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${ASSET_SOURCE_DIR}/${folder} ${ASSET_OUTPUT_DIR}/${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
    list(APPEND copied_assets ${stamp})
endforeach()

add_custom_target(assets ALL DEPENDS ${copied_assets})
