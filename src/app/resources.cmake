# The resource table R: plain data with no engine dependency, shared by the game and by
# tools/assetgen (which checks that every path it names is generated).
add_library(pellamoor_resources STATIC ${CMAKE_CURRENT_LIST_DIR}/R.cpp
                                      ${CMAKE_CURRENT_LIST_DIR}/Question/QuestionPool.cpp)
target_include_directories(pellamoor_resources PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..
                                                      ${CMAKE_CURRENT_LIST_DIR})
target_compile_features(pellamoor_resources PUBLIC cxx_std_20)
