// Task movements of a period per responsible user, company and establishment, one line per
// movement marked done or not done, with each establishment's totals; flat or under the
// classification title tree.

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/MembrosTitulosClassificacao.h"
#include "registers/shared/RelatorioMovimentoTarefa.h"
#include "registers/shared/SituacaoMovimentoTarefa.h"

class TvLumORTarefaMovimentoAnalPorEmpUsuario : public TnRelatorioMovimentoTarefa {
public:
    using TnRelatorioMovimentoTarefa::TnRelatorioMovimentoTarefa;
    void ImprimirInterno() override;
};

void TvLumORTarefaMovimentoAnalPorEmpUsuario::ImprimirInterno() {
    TnClientDataSet& dados = *DataSet();
    dados.First();
    TField* codigo = dados.FieldByName("CodigoTarefa");
    TField* descricao = dados.FieldByName("DescrTarefa");
    TField* classificacao = dados.FieldByName("ClassifTarefa");
    TField* situacao = dados.FieldByName("SituacTarefa");
    TField* empresa = dados.FieldByName("CodigoEmpresa");
    TField* estab = dados.FieldByName("CodigoEstab");
    TField* nomeEmpresa = dados.FieldByName("NomeEmpresa");
    TField* nomeEstab = dados.FieldByName("NomeEstab");
    TField* data = dados.FieldByName("DataTarefa");
    TField* usuario = dados.FieldByName("CodigoUsuarioResp");
    TField* nomeUsuario = dados.FieldByName("NomeUsuario");

    TnContadoresSituacao contadores;
    int tarefaAnterior = 0;
    int empresaAnterior = 0;
    int estabAnterior = 0;
    // Starts at -1 so the tree branch treats the first row as a new user.
    int usuarioAnterior = -1;
    int linhas = 0;
    const int registros = dados.RecordCount();

    // An empty user code gives "Sem Usuário"; otherwise the formatted code and the name.
    auto usuarioDaLinha = [&] {
        return usuario->AsString().empty() ? std::string("Sem Usuário")
                                           : CodigoTarefaFormatado(usuario->AsInteger()) + " - " + nomeUsuario->AsString();
    };
    // Only stores the counts as parameters; the sections that follow print them.
    auto guardarTotais = [&] {
        RepParam("pTotSim", IntToStr(contadores.Feitas));
        RepParam("pTotNao", IntToStr(contadores.NaoFeitas));
    };
    auto mesmaTarefa = [&] {
        return codigo->AsInteger() == tarefaAnterior && empresa->AsInteger() == empresaAnterior &&
               estab->AsInteger() == estabAnterior;
    };
    auto novaEmpresa = [&] { return empresa->AsInteger() != empresaAnterior || estab->AsInteger() != estabAnterior; };
    // Records all four keys before counting; only situation 1 counts as done. Also advances the
    // data set.
    auto imprimirMovimento = [&] {
        tarefaAnterior = codigo->AsInteger();
        empresaAnterior = empresa->AsInteger();
        estabAnterior = estab->AsInteger();
        usuarioAnterior = usuario->AsInteger();
        ContarSituacaoTarefa(*this, kMarcasParametros, situacao->AsInteger() == 1, contadores);
        RepPrintSection(8);
        RepShowProgress(++linhas, registros);
        dados.Next();
    };

    if (!ArvoreSelecionada(*this, kTitulosTarefaMovimentoAnalPorEmpUsuario)) {
        while (!dados.Eof()) {
            RepParam("pUsuario", usuarioDaLinha());
            // A row repeating the previous task, company and establishment blanks the task
            // columns.
            if (mesmaTarefa()) {
                RepParam("pCodigoTrf", "");
                RepParam("pDescrTrf", "");
                RepParam("pClassifTrf", "");
            } else {
                RepParam("pCodigoTrf", codigo->AsString());
                RepParam("pDescrTrf", descricao->AsString());
                RepParam("pClassifTrf", classificacao->AsString());
                // Totals are stored and reset only when a new task also changes company or
                // establishment; on the first row this stores zeros.
                if (novaEmpresa()) {
                    guardarTotais();
                    contadores.Zerar();
                }
            }
            imprimirMovimento();
        }
        // Totals of the last establishment, which no change closed.
        guardarTotais();
        return;
    }

    TnTitulosClassificacao titulos(*this, kTitulosTarefaMovimentoAnalPorEmpUsuario);
    // Seeded with the first code, but company and establishment are still 0, so the first row is
    // not treated as repeated.
    tarefaAnterior = codigo->AsInteger();
    while (!dados.Eof()) {
        const bool novoUsuario = usuario->AsInteger() != usuarioAnterior;
        if (novoUsuario) {
            // Not the first user: store totals and print sections 12 and 13 to close the previous
            // establishment and user.
            if (usuarioAnterior != -1) {
                guardarTotais();
                RepPrintSection(12);
                RepPrintSection(13);
            }
            RepParam("pUsuario", usuarioDaLinha());
            RepPrintSection(10);
            titulos.Quebra(tqtUsuario);
            contadores.Zerar();
        }
        if (novaEmpresa()) {
            guardarTotais();
            // After a user change, sections 12 and 13 were printed above, so only the new company
            // heading follows.
            if (!novoUsuario) {
                RepPrintSection(12);
                if (empresaAnterior != 0) RepPrintSection(13);
            }
            RepParam("pEmpresa", CodigoTarefaFormatado(empresa->AsInteger()) + " - " + nomeEmpresa->AsString() + " / " +
                                     CodigoTarefaFormatado(estab->AsInteger()) + " - " + nomeEstab->AsString());
            RepPrintSection(11);
            // The title tree is broken at each establishment, as it is at each user, so the titles
            // start again under the new heading.
            titulos.Quebra(tqtEmpresaEstab);
            contadores.Zerar();
        }
        titulos.InserirTitulosClassificacao(classificacao->AsString());
        const bool repetida = mesmaTarefa();
        RepParam("pCodigoTrf", repetida ? "" : codigo->AsString());
        RepParam("pDescrTrf", repetida ? "" : descricao->AsString());
        RepParam("pClassifTrf", repetida ? "" : ClassificacaoSobTitulos(classificacao->AsString()));
        RepParam("pData", data->AsString());
        imprimirMovimento();
    }
    // Closes the last establishment only if it counted any row.
    if (contadores.Feitas > 0 || contadores.NaoFeitas > 0) {
        guardarTotais();
        RepPrintSection(12);
    }
}

VLUM_REGISTRAR_CLASSE(TvLumORTarefaMovimentoAnalPorEmpUsuario)
