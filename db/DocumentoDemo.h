#pragma once

struct sqlite3;

// Document control of the demo office: the federal registration of every establishment
// (ESTAB.TIPOINSCR, INSCRFEDERAL), the document types (TIPODOCTO) and the documents controlled
// per establishment in the demo year (DOCTOESTAB). Needs the establishments written first.
void GravarDocumentosDemo(sqlite3* db);
