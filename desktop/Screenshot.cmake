# Runs the built game offscreen on a fresh data folder and keeps its picture.
#   cmake -DGAME=<spider> -DOUTPUT=<png> -DSIZE=<WxH> -DDATA=<folder> -P Screenshot.cmake
file(REMOVE_RECURSE ${DATA} ${DATA}-cloud)
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${DATA} ${folder})
execute_process(COMMAND ${CMAKE_COMMAND} -E env SPIDER_DATA_DIR=${DATA} ${GAME} --offscreen ${OUTPUT} --size ${SIZE}
                RESULT_VARIABLE rc OUTPUT_QUIET)
file(REMOVE_RECURSE ${DATA} ${DATA}-cloud)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUTPUT})
  message(FATAL_ERROR "the game did not draw its screenshot (${rc})")
endif()
