// Helpers of the report tests: RTF structure, plain text of a fragment, occurrence counts.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "../comune/progetto_metodo.h"
#include "../comune/prova_rtf.h"
#include "../comune/testo_rtf.h"
#include "model/stato.h"


