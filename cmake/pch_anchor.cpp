// The source a precompiled header is built beside (cmake/PrecompiledHeaders.cmake): it holds nothing.
