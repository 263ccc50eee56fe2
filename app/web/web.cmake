# The web app: the game on a page's canvas, its content and fonts preloaded into the page's file system.
set(web_fonts /usr/share/fonts/truetype/dejavu)
file(GLOB web_app_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/web/*.cpp)
add_executable(turnstone ${web_app_sources} ${PROJECT_SOURCE_DIR}/app/options.cpp ${PROJECT_SOURCE_DIR}/app/tap_script.cpp
  ${PROJECT_SOURCE_DIR}/app/browser_keys.cpp)
target_include_directories(turnstone PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(turnstone PRIVATE game engine_render)
target_link_options(turnstone PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=[callMain] -lidbfs.js
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${web_fonts}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${web_fonts}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
set_target_properties(turnstone PROPERTIES SUFFIX .js
  LINK_DEPENDS "${web_fonts}/DejaVuSans.ttf;${web_fonts}/DejaVuSans-Bold.ttf")
