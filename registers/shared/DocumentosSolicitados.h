#pragma once

#include <string>

#include "platform/memtable/TnClientDataSet.h"

// Which requested documents a listing of requested documents shows.
//
// pEnviada, split at ";", chooses by Solicitado: the items are summed as integers (0 for an
// item that is no integer); a sum of 0 or 1 lists the requested documents, 2 those not
// requested, 3 all of them, any other sum keeps the default (requested ones). A first item of
// exactly one blank lists all. So "1" gives the requested, "2" those not requested, "1;2" or
// " ;..." all, and an empty text the requested.
//
// pDocto "1" lists every chosen document; any other value only the pending ones, whose
// request date (the column named) is empty.
class TnFiltroSolicitados {
public:
    TnFiltroSolicitados(const TnClientDataSet& dados, const std::string& pEnviada, const std::string& pDocto,
                        const std::string& colunaDataSolic);

    // Whether the current row is listed. Rows are to be asked in order: a Solicitado other than
    // 0 and 1 counts as the previous row's value (requested before the first row).
    bool Listada();

private:
    const TField& solicitado_;
    const TField& dataSolic_;
    bool todos_ = false;
    bool desejado_ = true;
    bool somentePendentes_;
    bool valorLinha_ = true;
};
