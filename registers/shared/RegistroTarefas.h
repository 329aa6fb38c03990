#pragma once

// What the task registers share: the names of a task's periodicity and due-date rule, the month
// marks of its schedule and the lines of its stored parameter fields.

#include <array>
#include <string>

#include "platform/report/Kpxbasedll.h"

// The name of a periodicity (PERIODOTAREFA 0 to 4) or a due-date rule on a Saturday, Sunday or
// holiday (VCTOSABDOMFER 0 to 2); empty for a value outside the table.
std::string NomePeriodoTarefa(int periodo);
std::string NomeVctoSabDomFer(int regra);

// The twelve month cells of a task line, January first: captions of layout objects or print
// parameters.
struct TnCelulasMeses {
    std::array<const char*, 12> Nomes;
    bool Legendas;
};

// The layout's month objects "jan" to "dez".
extern const TnCelulasMeses kMesesLegendas;
// The print parameters R5 (January) to R16 (December) of the tree layout.
extern const TnCelulasMeses kMesesParametros;

// Marks "X" in the cells of the months named in PeriodoTarefaMes (";"-separated numbers);
// items that are no month 1 to 12 are skipped.
void MarcarMesesTarefa(TkpxBaseDll& relatorio, const TnCelulasMeses& celulas, const std::string& periodoTarefaMes);
void LimparMesesTarefa(TkpxBaseDll& relatorio, const TnCelulasMeses& celulas);

// One section per item of the task's stored parameter list (CampoTarefa), with the item's
// caption in "Movimento" and its values in "CtrlValores"; nothing for an empty text. A text
// that cannot be rebuilt raises EParserError.
void ImprimirCamposTarefa(TkpxBaseDll& relatorio, const std::string& campoTarefa, int secao);
