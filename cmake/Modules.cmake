# What every target is compiled with: the include root, glm and fmt.
add_library(quorvale_common INTERFACE)
target_include_directories(quorvale_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(quorvale_common INTERFACE GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(quorvale_common INTERFACE lib::fmt Threads::Threads)

# Compiles one folder, with the libraries that only it may use, and adds it to a layer. Modules are
# object libraries because components and bake planners register themselves: from an archive the
# linker would drop every one that no other code names.
function(quorvale_module layer folder)
  if(NOT TARGET ${layer})
    add_library(${layer} INTERFACE)
    target_link_libraries(${layer} INTERFACE quorvale_common)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(sources)
    string(MAKE_C_IDENTIFIER ${layer}_${folder} module)
    add_library(${module} OBJECT ${sources})
    target_link_libraries(${module} PRIVATE quorvale_common ${ARGN})
    target_link_libraries(${layer} INTERFACE ${module})
    target_sources(${layer} INTERFACE $<TARGET_OBJECTS:${module}>)
  endif()
endfunction()

# Builds a program from the sources that lie directly in a folder.
function(quorvale_program name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
endfunction()
