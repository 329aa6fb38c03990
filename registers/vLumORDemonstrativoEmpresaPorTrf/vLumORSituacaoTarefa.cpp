// Month statement of task situations: over up to twelve months, one line per task, company and
// establishment with a cell per month ("X" done, "-" not done, "N" no movement) and the forecast
// time still open; grouped by task, or by user and task.

#include <memory>
#include <vector>

#include "frame/kpxBaseDllReg.h"
#include "platform/data/Nutildb.h"
#include "platform/util/Nutil.h"
#include "registers/shared/RelatorioMovimentoTarefa.h"

namespace {

// More than 364 days between the first and the last day of the period.
constexpr double kLimiteMeses = 11.958932238194;
// Twelve is the number of month cells R1 to R12 and headings RM1 to RM12.
constexpr int kMaxMeses = 12;
constexpr const char* kLimiteExcedido = "Limite máximo de meses excedido";
// The month fields follow the ten fields of the line.
constexpr int kPrimeiroCampoMes = 10;

// Section numbers of the layout: the line, the closing section, the group heading and the
// separator between groups.
constexpr int kSecaoLinha = 8;
constexpr int kSecaoFim = 9;
constexpr int kSecaoGrupo = 10;
constexpr int kSecaoEntreGrupos = 12;

// Sorting by code matches the index set on the users table, which FindKey then uses.
constexpr const char* kSqlUsuarios = "select CODIGOUSUARIO, NOMEUSUARIO from USUARIO order by CODIGOUSUARIO";
// Used as the name of movements without a user, and compared again when the user heading is
// chosen.
constexpr const char* kSemUsuario = "Sem Usuário";

// pQuebra 1: grouped by task.
constexpr int kPorTarefa = 1;
// The key fields of the summary table, in the order FindKey's values are given. By user, the user
// comes first, so all rows of one user stay together.
constexpr const char* kIndicePorTarefa = "CODIGOTAREFA;CODIGOEMPRESA;CODIGOESTAB";
constexpr const char* kIndicePorUsuario = "CODIGOUSUARIO;CODIGOTAREFA;CODIGOEMPRESA;CODIGOESTAB";

// A month's field name, such as "042023" for any day of April 2023.
std::string nomeCampoMes(TDateTime data) { return FormatDateTime("mmyyyy", data); }

// The first day of each month of the period, from the start's month to the end's.
std::vector<TDateTime> mesesDoPeriodo(TDateTime inicio, TDateTime fim) {
    std::vector<TDateTime> meses;
    // Steps from the first day of the start's month while it is not after fim. For example, 10/01
    // to 09/04 gives January to April.
    for (TDateTime mes = StartOfTheMonth(inicio); mes <= fim; mes = IncMonth(mes)) meses.push_back(mes);
    return meses;
}

}  // namespace

class TvLumORSituacaoTarefa : public TnRelatorioMovimentoTarefa {
public:
    using TnRelatorioMovimentoTarefa::TnRelatorioMovimentoTarefa;
    // Sums the dataset into one row per key, then prints the headings, the lines and the
    // separators from that table.
    void ImprimirInterno() override;

    // The month table of the period: the line's fields, then one field per month from the
    // start's month to the end's, named "mmyyyy".
    static std::unique_ptr<TnClientDataSet> CriarCDSDados(TDateTime inicio, TDateTime fim);

private:
    // Always clears all twelve cells, whatever the number of months.
    void limparCelulasMes();
    // Headings past the period's last month stay empty after this.
    void limparCabecalhosMes();
};

// The ten fixed fields take indexes 0 to 9, so the first month field is index 10, which
// kPrimeiroCampoMes relies on. Each month field holds up to three characters.
std::unique_ptr<TnClientDataSet> TvLumORSituacaoTarefa::CriarCDSDados(TDateTime inicio, TDateTime fim) {
    auto tabela = std::make_unique<TnClientDataSet>();
    TFieldDefs& campos = tabela->FieldDefs();
    campos.Add("CodigoUsuario", TFieldType::ftInteger);
    campos.Add("NomeUsuario", TFieldType::ftString, 20);
    campos.Add("CodigoTarefa", TFieldType::ftInteger);
    campos.Add("DescrTarefa", TFieldType::ftString, 70);
    campos.Add("CodigoEmpresa", TFieldType::ftInteger);
    campos.Add("NomeEmpresa", TFieldType::ftString, 100);
    campos.Add("CodigoEstab", TFieldType::ftInteger);
    campos.Add("ApelidoEstab", TFieldType::ftString, 10);
    campos.Add("DataTarefa", TFieldType::ftDate);
    campos.Add("TotalHoras", TFieldType::ftInteger);
    for (TDateTime mes : mesesDoPeriodo(inicio, fim)) campos.Add(nomeCampoMes(mes), TFieldType::ftString, 3);
    tabela->CreateDataSet();
    return tabela;
}

void TvLumORSituacaoTarefa::limparCelulasMes() {
    // Run after each group heading, so a new group starts with no cells left over from the
    // previous one.
    for (int k = 1; k <= kMaxMeses; ++k) RepParam("R" + IntToStr(k), "");
}

void TvLumORSituacaoTarefa::limparCabecalhosMes() {
    for (int k = 1; k <= kMaxMeses; ++k) RepParam("RM" + IntToStr(k), "");
}

void TvLumORSituacaoTarefa::ImprimirInterno() {
    // Loads all users once so that each name is found by FindKey on the code index.
    Nutildb::TnSQLDataSet consultaUsuarios = Nutildb::ExecutarSQL(kSqlUsuarios, {}, true, true, -1);
    TnClientDataSet& usuarios = Nutildb::CDS(consultaUsuarios.get());
    usuarios.SetIndexFieldNames("CODIGOUSUARIO");
    TField* nomeNaTabelaUsuarios = usuarios.FieldByName("NOMEUSUARIO");
    // Empties the message list and configures it with a single "Mensagem" column before the print.
    Report()->MsgLimparListaMensagem();
    Report()->MsgConfigurar({"Mensagem"});

    const TDateTime inicio = StrToDate(RepParam("pDataIni"));
    const TDateTime dataFim = StrToDate(RepParam("pDataFim"));
    // A first-of-month end date takes in its whole month.
    const TDateTime fim = IncDay(dataFim, DaysInMonth(dataFim) - 1);
    // An unreadable pQuebra counts as 1, and any other number groups by user.
    const bool porTarefa = StrToIntDef(RepParam("pQuebra"), kPorTarefa) == kPorTarefa;
    // Checked before the table is built, so an over-long period stops before any output.
    if (MonthSpan(inicio, fim) > kLimiteMeses) throw EkqdError(kLimiteExcedido);
    // Within 364 days the moved end may still reach a thirteenth month (20/01 to 10/12 ends on
    // 09/01 of the next year).
    const std::vector<TDateTime> meses = mesesDoPeriodo(inicio, fim);
    // Refused when the period touches more months than the twelve cells.
    if (static_cast<int>(meses.size()) > kMaxMeses) throw EkqdError(kLimiteExcedido);

    // The month fields of the summary table are exactly the months counted above.
    const std::unique_ptr<TnClientDataSet> tabela = CriarCDSDados(inicio, fim);
    TnClientDataSet& dados = *DataSet();
    TField* codigoTarefa = dados.FieldByName("CodigoTarefa");
    TField* codigoEmpresa = dados.FieldByName("CodigoEmpresa");
    TField* codigoEstab = dados.FieldByName("CodigoEstab");
    TField* nomeEmpresa = dados.FieldByName("NomeEmpresa");
    TField* apelidoEstab = dados.FieldByName("ApelidoEstab");
    TField* descrTarefa = dados.FieldByName("DescrTarefa");
    TField* situacao = dados.FieldByName("SituacTarefa");
    TField* dataTarefa = dados.FieldByName("DataTarefa");
    // Two user fields: the movement's user, and the task's responsible user.
    TField* usuarioMovimento = dados.FieldByName("CodigoUsuarioResp_1");
    TField* usuarioResponsavel = dados.FieldByName("CodigoUsuarioResp");
    TField* previsao = dados.FieldByName("PrevisaoHora");

    TField* tCodigoUsuario = tabela->FieldByName("CODIGOUSUARIO");
    TField* tNomeUsuario = tabela->FieldByName("NOMEUSUARIO");
    TField* tCodigoTarefa = tabela->FieldByName("CODIGOTAREFA");
    TField* tDescrTarefa = tabela->FieldByName("DESCRTAREFA");
    TField* tCodigoEmpresa = tabela->FieldByName("CODIGOEMPRESA");
    TField* tNomeEmpresa = tabela->FieldByName("NOMEEMPRESA");
    TField* tCodigoEstab = tabela->FieldByName("CODIGOESTAB");
    TField* tApelidoEstab = tabela->FieldByName("APELIDOESTAB");
    TField* tDataTarefa = tabela->FieldByName("DATATAREFA");
    TField* tTotalHoras = tabela->FieldByName("TOTALHORAS");

    // The same index is used for FindKey while summing and for the print order afterwards.
    const std::string indice = porTarefa ? kIndicePorTarefa : kIndicePorUsuario;
    tabela->SetIndexFieldNames(indice);
    const int registros = dados.RecordCount();
    RepShowProgress(0, registros);
    dados.First();
    while (!dados.Eof()) {
        // A row without a movement date takes the responsible user. A row with one takes the
        // movement's user.
        const Variant usuario = dataTarefa->IsNull() ? usuarioResponsavel->Value() : usuarioMovimento->Value();
        const Variant tarefa = codigoTarefa->Value();
        const Variant empresa = codigoEmpresa->Value();
        const Variant estab = codigoEstab->Value();
        // Rows sharing a key fold into one table row. A later movement edits that row and fills in
        // its own month cell.
        const bool achou = porTarefa ? tabela->FindKey({tarefa, empresa, estab}) : tabela->FindKey({usuario, tarefa, empresa, estab});
        if (achou)
            tabela->Edit();
        else
            tabela->Append();
        // Every field is written again on each row, so the last row of a key leaves its
        // descriptions and its forecast.
        tCodigoUsuario->SetValue(usuario);
        // Null gives "Sem Usuário", code 0 gives "Administrador", and other codes get their name
        // from the users table. A code not found there leaves the name as it was.
        if (usuario.IsNull())
            tNomeUsuario->SetAsString(kSemUsuario);
        else if (usuario.AsInt64() == 0)
            tNomeUsuario->SetAsString("Administrador");
        else if (usuarios.FindKey({usuario}))
            tNomeUsuario->SetAsString(nomeNaTabelaUsuarios->AsString());
        tCodigoTarefa->SetValue(tarefa);
        tDescrTarefa->SetAsString(descrTarefa->AsString());
        tCodigoEmpresa->SetValue(empresa);
        tNomeEmpresa->SetAsString(nomeEmpresa->AsString());
        tCodigoEstab->SetValue(estab);
        tApelidoEstab->SetAsString(apelidoEstab->AsString());
        tTotalHoras->SetValue(previsao->Value());
        if (!dataTarefa->IsNull()) {
            tDataTarefa->SetAsDateTime(dataTarefa->AsDateTime());
            // Situation 1 marks the movement's month "X", and any other situation marks it "-".
            // Rows without a date add no cell.
            tabela->FieldByName(nomeCampoMes(dataTarefa->AsDateTime()))->SetAsString(situacao->AsInteger() == 1 ? "X" : "-");
        }
        tabela->Post();
        dados.Next();
        RepShowProgress(dados.RecNo(), registros);
    }

    // Cleared first, so headings beyond the period's months print empty.
    limparCabecalhosMes();
    // Uses the moved end, so an end of 10/03/2023 is titled 04/2023.
    RepParam("RTitulo", "Demonstrativo Empresa por Tarefa - Período: " + FormatDateTime("mm/yyyy", inicio) + " a " +
                            FormatDateTime("mm/yyyy", fim));
    for (size_t k = 0; k < meses.size(); ++k)
        RepParam("RM" + IntToStr(static_cast<int>(k) + 1), FormatSettings().ShortMonthNames[MonthOf(meses[k]) - 1]);

    tabela->SetIndexFieldNames(indice);
    const int linhas = tabela->RecordCount();
    RepShowProgress(0, linhas);
    tabela->First();
    // -1 means no task has printed yet, which keeps a separator from printing before the first
    // group.
    int tarefaAnterior = -1;
    // The user as a value: no user and the administrator (0) are two groups.
    const Variant nenhumAnterior(-1);
    Variant usuarioAnterior = nenhumAnterior;
    // Prints a task heading with a four-digit code, then clears the month cells for the lines that
    // follow.
    auto cabecalhoTarefa = [&](const char* prefixo) {
        RepParam("RQuebra1", prefixo + CodigoTarefaFormatado(tCodigoTarefa->AsInteger()) + " - " + tDescrTarefa->AsString());
        RepPrintSection(kSecaoGrupo);
        limparCelulasMes();
    };
    while (!tabela->Eof()) {
        const Variant usuario = tCodigoUsuario->Value();
        if (porTarefa) {
            if (tCodigoTarefa->AsInteger() != tarefaAnterior) {
                // By task, a separator goes between consecutive task groups only.
                if (tarefaAnterior != -1) RepPrintSection(kSecaoEntreGrupos);
                cabecalhoTarefa("Tarefa: ");
            }
        } else {
            // The users are compared as values, so a null user and user 0 count as different
            // users.
            const bool outroUsuario = Compare(usuario, usuarioAnterior) != 0;
            if (outroUsuario) {
                // No separator before the first user's heading.
                if (Compare(usuarioAnterior, nenhumAnterior) != 0) RepPrintSection(kSecaoEntreGrupos);
                // "No user" is shown without a code. Others show as, for example, "Usuário: 0001 -
                // ANA".
                RepParam("RQuebra1", tNomeUsuario->AsString() == kSemUsuario
                                         ? "Usuário: " + tNomeUsuario->AsString()
                                         : "Usuário: " + CodigoTarefaFormatado(tCodigoUsuario->AsInteger()) + " - " +
                                               tNomeUsuario->AsString());
                RepPrintSection(kSecaoGrupo);
                limparCelulasMes();
            }
            if (tCodigoTarefa->AsInteger() != tarefaAnterior) {
                // A new user has already had its separator, so one goes between tasks only within
                // the same user.
                if (tarefaAnterior != -1 && !outroUsuario) RepPrintSection(kSecaoEntreGrupos);
                cabecalhoTarefa("   Tarefa: ");
            }
        }

        int minutosEmAberto = 0;
        // Field 10 feeds R1, field 11 feeds R2, and so on, up to the number of months in the
        // period.
        for (int i = kPrimeiroCampoMes; i < tabela->FieldCount(); ++i) {
            const std::string celula = tabela->Fields(i)->AsString();
            const std::string nome = "R" + IntToStr(i - kPrimeiroCampoMes + 1);
            // An empty cell means no movement that month: it prints "N" and counts its forecast as
            // open.
            if (celula.empty()) {
                RepParam(nome, "N");
                minutosEmAberto += tTotalHoras->AsInteger();
            } else {
                RepParam(nome, celula);
                // "-" counts as open, "X" does not. For example, eleven open months with a
                // 90-minute forecast give 990 minutes, shown as "016:30".
                if (celula != "X") minutosEmAberto += tTotalHoras->AsInteger();
            }
        }
        // Cleared first, so a line with no open minutes prints an empty time.
        RepParam("RHora", "");
        if (minutosEmAberto > 0)
            RepParam("RHora", Nutil::ConverteMinutoEmHoraStr(minutosEmAberto, false, "%hhh:%mm", false));
        // Company/establishment, then name and nickname, such as "1/2 Alfa Comércio Ltda-Filial
        // Sul ".
        RepParam("R100", tCodigoEmpresa->AsString() + "/" + tCodigoEstab->AsString() + " " + tNomeEmpresa->AsString() + "-" +
                             tApelidoEstab->AsString() + " ");
        RepPrintSection(kSecaoLinha);
        // Remembered after the line so the next row can tell whether a new group starts.
        tarefaAnterior = tCodigoTarefa->AsInteger();
        usuarioAnterior = usuario;
        tabela->Next();
        RepShowProgress(tabela->RecNo(), linhas);
    }
    // The users query is released before the closing section prints.
    DestruirSQL(consultaUsuarios);
    RepPrintSection(kSecaoFim);
}

VLUM_REGISTRAR_CLASSE(TvLumORSituacaoTarefa)
