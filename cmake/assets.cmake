# Bakes assets/ into <build>/assets/.

# The system's own Python, which is the one that sees the system's PIL.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
find_file(GAME_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES opentype/dosis dosis OTF REQUIRED)

set(BAKED_ASSETS ${PROJECT_BINARY_DIR}/assets)
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/* tools/bake/*.py)
# Changes when a source is added or deleted, which no source's own date would show.
file(CONFIGURE OUTPUT asset-sources.txt CONTENT "${asset_sources}")

add_custom_command(
    OUTPUT ${BAKED_ASSETS}/pictures.txt ${BAKED_ASSETS}/font.otf
    COMMAND ${PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/bake/bake.py ${BAKED_ASSETS}
    COMMAND ${CMAKE_COMMAND} -E copy ${GAME_FONT} ${BAKED_ASSETS}/font.otf
    DEPENDS ${asset_sources} ${PROJECT_BINARY_DIR}/asset-sources.txt
    COMMENT "Baking pictures and sounds"
    VERBATIM)
add_custom_target(assets ALL DEPENDS ${BAKED_ASSETS}/pictures.txt)
