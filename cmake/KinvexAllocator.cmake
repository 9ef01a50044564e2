# The programs allocate through mimalloc. A load makes tens of millions of
# small objects on several threads at once; glibc's malloc spends a fifth of
# a million-person load in its own locks and free lists and leaves the heap
# fragmented for the tree walks after it. Sanitizer and fuzz builds keep the
# system allocator, which their checks replace.
set(KX_FAST_ALLOCATOR OFF)
if(NOT KINVEX_SANITIZE AND NOT KINVEX_TSAN AND NOT KINVEX_FUZZ)
  find_package(mimalloc CONFIG QUIET)
  if(TARGET mimalloc)
    set(KX_FAST_ALLOCATOR ON)
  else()
    message(STATUS "mimalloc not found (Debian: libmimalloc-dev): the programs use the system allocator")
  endif()
endif()

# kinvex_use_fast_allocator(TARGET): TARGET's malloc and operator new are
# mimalloc's. Nothing calls mimalloc by name, so the library is kept on the
# link line even where the linker drops libraries no symbol needs; it comes
# before libc there, which is what makes its malloc the one every library
# of the process resolves to.
function(kinvex_use_fast_allocator target)
  if(KX_FAST_ALLOCATOR)
    target_link_libraries(${target} PRIVATE "-Wl,--push-state,--no-as-needed" mimalloc
                          "-Wl,--pop-state")
  endif()
endfunction()
