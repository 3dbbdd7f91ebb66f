// The point-file reader and the import into a sketch: placeholder until they land.
#include "model/Schizzo.h"

bool schizzo::ImportaPunti(const std::string&) { return false; }
