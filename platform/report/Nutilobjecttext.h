#pragma once

// The stored text form of a parameter list (a task's CAMPOTAREFA), rebuilt into a
// TkqdPowerParam. The text is read as data only: every word it may hold is one of the fixed
// words below, and nothing is looked up by a name found in it.
//
// Grammar (words compared ignoring case; blanks, tabs and line ends separate tokens):
//
//   texto        = "object" "TkqdPowerParam" { item } "end"
//   item         = "item" { propriedade } "end"
//   propriedade  = chave "=" valor
//   chave        = "Name" | "Caption" | "Kind" | "ValueList" | "Dictionary"
//   valor        = citado            (Name, Caption, ValueList, Dictionary)
//                | tipo              (Kind)
//   tipo         = "String" | "Integer" | "Float" | "Date"
//   citado       = "'" { any character but "'" | "''" } "'"   ("''" stands for one quote)
//
// Each property is given at most once per item; Name is required and unique in the list (as
// the parameter list compares names), Kind defaults to String and the others to empty texts.
// ValueList is the item's value list in the form "Mensal=1;Anual=2"; Dictionary the name of the
// data dictionary entry the values come from. Nothing may follow the final "end".
//
// Example:
//   object TkqdPowerParam
//     item Name = 'pEnvio' Caption = 'Envio ao cliente' ValueList = 'Sim=1;Não=0' Dictionary = 'DICSIMNAO' end
//     item Name = 'pObs' Caption = 'Observação d''entrega' end
//   end
//
// Limits: at most kMaxTamanhoTexto bytes of text and kMaxItens items.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/report/Kqdclass.h"
#include "platform/util/Api.h"

namespace Nutilobjecttext {

inline constexpr size_t kMaxTamanhoTexto = 65536;
inline constexpr int kMaxItens = 256;

// The parameter list the text describes, owned by the caller. A text that breaks the grammar
// or a limit raises EParserError "Texto de objeto inválido na posição N: <fault>", N being the
// 1-based byte offset where the fault lies.
VLUM_API std::unique_ptr<TkqdPowerParam> CriarObjeto(const std::string& texto);

}  // namespace Nutilobjecttext
