# The kernel parameter document, persistence/KernelParameterDocument.json, is
# the one place that holds the kernels' defaults and ranges. The build turns
# it into one C++ file holding both its text, which the plug-in's loader
# parses with JUCE, and a table read from that same text, for programs that
# link no JUCE (the engine tests, the benchmarks). The library is plain C++
# on top of the engine.
set (gatevox_document "${PROJECT_SOURCE_DIR}/persistence/KernelParameterDocument.json")
set (gatevox_document_generator "${PROJECT_SOURCE_DIR}/cmake/GenerateKernelParameterTable.cmake")
set (gatevox_document_table "${PROJECT_BINARY_DIR}/generated/KernelParameterTableData.cpp")

add_custom_command (
    OUTPUT "${gatevox_document_table}"
    COMMAND "${CMAKE_COMMAND}" "-DDOCUMENT=${gatevox_document}" "-DTABLE=${gatevox_document_table}"
            -P "${gatevox_document_generator}"
    DEPENDS "${gatevox_document}" "${gatevox_document_generator}"
    COMMENT "Turning the kernel parameter document into C++"
    VERBATIM)

add_library (gatevox_kernel_document STATIC persistence/KernelParameterTable.cpp "${gatevox_document_table}")
target_link_libraries (gatevox_kernel_document PUBLIC gatevox_engine PRIVATE gatevox_warnings)
