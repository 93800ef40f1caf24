# Writes OUTPUT, a header that names the version of the bake's own sources: a digest of all of them. The
# header changes only when the digest does, so that nothing is rebuilt for a source that was only touched.
set(contents "")
foreach(source IN LISTS SOURCES)
    file(SHA256 ${source} digest)
    string(APPEND contents ${digest})
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 version)
file(WRITE ${OUTPUT}.new "#pragma once\n\n#define MOSSBELL_BAKE_VERSION \"${version}\"\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
