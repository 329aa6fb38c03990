#pragma once

// Levels and tree lines of the dotted classification of the office cost accounts.

#include <string>

// 1 plus the number of "." in the classification: "1.02.003" is on level 3, "" on level 1.
int CountLevels(const std::string& _ClassifConta);

// Column title over the tree lines.
inline constexpr const char* kCabecalhoArvore = "Tipo      Classificação               Descrição";

// Where a tree line starts: the cost table's column, or one column further left.
enum class TnColunaArvore { Normal, UmaAEsquerda };

// The text of a classification-tree line: a prefix ("S" for a group row, " " for an item),
// blanks (12 for a group, 14 for an item), the classification, then blanks up to the
// description column (38 - columns - 2 x level of them, the columns the text output gives the
// classification, TextColumns; none when that is 0 or less) and the description. One column further left the prefixes are "S" + 11 blanks and 14 blanks.
std::string RecuoClassificacao(bool grupo, const std::string& classificacao, const std::string& descricao,
                               TnColunaArvore coluna = TnColunaArvore::Normal);
