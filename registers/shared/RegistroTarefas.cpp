/*
 * Holds the helpers the task registers share: bounds-checked tables that name a periodicity or
 * due-date rule code, month cells written as object captions or as print parameters, and the
 * printing of one section per item of a task's stored parameter list.
 */
#include "registers/shared/RegistroTarefas.h"

#include <memory>

#include "platform/report/Nutilobjecttext.h"
#include "platform/util/Nutil.h"
#include "platform/util/SysUtils.h"

namespace {

constexpr std::array<const char*, 5> kPeriodos{"Indefinido", "Semanal", "Decendial", "Quinzenal", "Mensal"};
constexpr std::array<const char*, 3> kRegrasVencimento{"Nenhum", "Antecipa", "Posterga"};

// The dictionary whose values the register shows in words.
constexpr const char* kDicionarioSimNao = "DICSIMNAO";
constexpr const char* kValoresSimNao = "Sim=1;Não=0";

template <size_t N>
std::string nomeNaTabela(const std::array<const char*, N>& tabela, int indice) {
    // A negative or too large index gives an empty name: periodo 2 gives "Decendial", while 5
    // gives "".
    return indice >= 0 && static_cast<size_t>(indice) < N ? tabela[static_cast<size_t>(indice)] : "";
}

void escrever(TkpxBaseDll& relatorio, const TnCelulasMeses& celulas, int mes, const std::string& texto) {
    // mes counts from 1, so January is Nomes[0]; both callers pass only 1 to 12.
    const char* nome = celulas.Nomes[static_cast<size_t>(mes - 1)];
    if (celulas.Legendas)
        relatorio.RepObjCaption(nome, texto);
    else
        relatorio.RepParam(nome, texto);
}

}  // namespace

std::string NomePeriodoTarefa(int periodo) { return nomeNaTabela(kPeriodos, periodo); }
std::string NomeVctoSabDomFer(int regra) { return nomeNaTabela(kRegrasVencimento, regra); }

const TnCelulasMeses kMesesLegendas{{"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"},
                                    true};
const TnCelulasMeses kMesesParametros{{"R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12", "R13", "R14", "R15", "R16"},
                                      false};

void MarcarMesesTarefa(TkpxBaseDll& relatorio, const TnCelulasMeses& celulas, const std::string& periodoTarefaMes) {
    for (const std::string& item : Nutil::StrToStrArray(periodoTarefaMes, ";")) {
        // A non-number becomes -1 and is skipped: "1;13;x;12" marks January and December only.
        const int mes = StrToIntDef(item, -1);
        if (mes >= 1 && mes <= 12) escrever(relatorio, celulas, mes, "X");
    }
}

void LimparMesesTarefa(TkpxBaseDll& relatorio, const TnCelulasMeses& celulas) {
    for (int mes = 1; mes <= 12; ++mes) escrever(relatorio, celulas, mes, "");
}

void ImprimirCamposTarefa(TkpxBaseDll& relatorio, const std::string& campoTarefa, int secao) {
    if (campoTarefa.empty()) return;
    // The unique_ptr owns the rebuilt list and frees it when the function returns or throws.
    const std::unique_ptr<TkqdPowerParam> campos = Nutilobjecttext::CriarObjeto(campoTarefa);
    for (int i = 0; i < campos->GetCount(); ++i) {
        const TkqdParamItem& item = campos->GetParams(i);
        relatorio.RepObjCaptionLiteral("Movimento", item.Caption());
        relatorio.RepObjCaptionLiteral("CtrlValores",
                                       item.DictionaryName() == kDicionarioSimNao ? kValoresSimNao : item.ValueList());
        relatorio.RepPrintSection(secao);
    }
}
