/*
 * Walks the dialog's table from First to Eof and writes one line per row.
 */
#include "host/BookPageRows.h"

#include "host/TextCells.h"

std::string BookPageRows(TnFrmDlgConfLivroFolha& dialog) {
    TnClientDataSet& rows = dialog.Tabela();
    // The fields are looked up once before the loop. They are read after each Next, so they give
    // the values of the current record.
    const TField& company = *rows.FieldByName("CODIGOEMPRESA");
    const TField& establishment = *rows.FieldByName("CODIGOESTAB");
    const TField& companyName = *rows.FieldByName("NOMEEMPRESA");
    const TField& establishmentName = *rows.FieldByName("APELIDOESTAB");
    const TField& book = *rows.FieldByName("LIVRO");
    const TField& page = *rows.FieldByName("FOLHA");
    const TField& index = *rows.FieldByName("INDICE");
    std::string lines;
    // When the loop ends, the table's cursor is left past the last row.
    for (rows.First(); !rows.Eof(); rows.Next())
        lines += "linha " + company.AsString() + "/" + establishment.AsString() + ": " + ShownText(companyName.AsString()) +
                 " / " + ShownText(establishmentName.AsString()) + " livro=" + book.AsString() +
                 " folha=" + page.AsString() + " indice=" + index.AsString() + "\n";
    return lines;
}
