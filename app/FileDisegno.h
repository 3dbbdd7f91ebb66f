// A drawing written to a file in the drawing language, through a temporary file in the same
// folder that replaces the old file only once complete.
#pragma once

#include <QString>

#include "model/PianoDiLavoro.h"

// False when the file cannot be written; the old file, if any, is then left as it was.
bool ScriviDisegno(const Piani& piani, const QString& nomeFile);
