# The six game folders form one library; each folder may use the engine and the folders before it.
file(GLOB_RECURSE RAMPART_GAME_SOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/core/*.cpp
     ${PROJECT_SOURCE_DIR}/app/*.cpp
     ${PROJECT_SOURCE_DIR}/combat/*.cpp
     ${PROJECT_SOURCE_DIR}/battle/*.cpp
     ${PROJECT_SOURCE_DIR}/meta/*.cpp
     ${PROJECT_SOURCE_DIR}/ui/*.cpp)
# The composition root's lists that the library reads (its tests need them too); the
# executable's own files stay in game/CMakeLists.txt.
list(APPEND RAMPART_GAME_SOURCES ${PROJECT_SOURCE_DIR}/game/ConfigClasses.cpp)
list(APPEND RAMPART_GAME_SOURCES ${PROJECT_SOURCE_DIR}/game/LevelExtensionKinds.cpp)
list(APPEND RAMPART_GAME_SOURCES ${PROJECT_SOURCE_DIR}/game/InterfaceImplementations.cpp)
add_library(rampart_game STATIC ${RAMPART_GAME_SOURCES})
target_include_directories(rampart_game PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(rampart_game PUBLIC rampart_engine)
rampart_warnings(rampart_game)
