# Writes a test source that enters every message of one header into the catalogue of tests/protocolcommon/, so that a
# new message joins the tests by being declared. Run as a script with HEADER (its path) and OUTPUT.

file(READ ${HEADER} text)
string(REGEX MATCHALL "Protocol<[ \n]*(CS|SC)[A-Za-z0-9_]+" messages "${text}")
list(TRANSFORM messages REPLACE "Protocol<[ \n]*(.+)" "  CatalogMessage<\\1>(\"\\1\"),\n")
string(JOIN "" entries ${messages})
string(REGEX REPLACE "^.*/src/" "" include ${HEADER})

file(WRITE ${OUTPUT} "#include \"${include}\"
#include \"tests/protocolcommon/message_catalog.h\"

namespace tavo {
[[maybe_unused]] static const bool catalogued = AddToCatalog({
${entries}});
}
")
