#pragma once

#include <string>

#include "platform/forms/TnFrmDlgConfLivroFolha.h"

// The rows of the book-and-page dialog as they stand, one line each:
// "linha EMP/ESTAB: COMPANY / ESTABLISHMENT livro=N folha=N indice=N", EMP/ESTAB the pair that
// --conf takes. The names are shown as the text output shows them (no control character).
std::string BookPageRows(TnFrmDlgConfLivroFolha& dialog);
