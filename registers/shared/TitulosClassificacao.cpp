#include "registers/shared/TitulosClassificacao.h"

#include <algorithm>

#include "costtable/shared/ClassificacaoCusto.h"
#include "platform/util/Nutil.h"

namespace {

constexpr const char* kSeparador = ".";

// The segments of a classification; the empty classification is one empty segment, on level 1.
std::vector<std::string> segmentosDe(const std::string& classificacao) {
    std::vector<std::string> segmentos = Nutil::StrToStrArray(classificacao, kSeparador);
    if (segmentos.empty()) segmentos.emplace_back();
    return segmentos;
}

}  // namespace

bool ArvoreSelecionada(const TkpxBaseDll& relatorio, const TnMembroTitulos& membro) {
    return relatorio.RepParam(membro.OpcaoArvore) == membro.ValorArvore;
}

TnTitulosClassificacao::TnTitulosClassificacao(TkpxBaseDll& relatorio, const TnMembroTitulos& membro)
    : relatorio_(relatorio),
      membro_(membro),
      linhaEmBranco_(relatorio.RepParam(membro.OpcaoLinhaEmBranco) == "1"),
      titulos_(Nutildb::ExecutarSQL(kSqlTitulos, {}, true, false, -1, "", nullptr, true)),
      codigo_(titulos_->FieldByName("CodigoTarefa")),
      descricao_(titulos_->FieldByName("DescrTarefa")),
      classificacao_(titulos_->FieldByName("ClassifTarefa")) {}

void TnTitulosClassificacao::Quebra(TnQuebraTitulos quebra) {
    if ((membro_.Rebobinar & quebra) == 0) return;
    titulos_->First();
    segmentoTopoAnterior_.clear();
    prefixo_.clear();
    segmentosPrefixo_ = 0;
    ultimoTitulo_.clear();
    tituloAnterior_.clear();
}

void TnTitulosClassificacao::InserirTitulosClassificacao(const std::string& classifTarefa) {
    const std::vector<std::string> segmentos = segmentosDe(classifTarefa);
    montarPrefixo(segmentos, classifTarefa);
    if (prefixo_ != ultimoTitulo_ && prefixo_ != tituloAnterior_) procurarTitulos(segmentos);
    segmentoTopoAnterior_ = segmentos[0];
}

// The prefix sits one level above the last title when the task is a sibling of it, one level
// below it when the task lies more than one level deeper, and at its level otherwise; a new
// top-level branch starts from its top segment. It never holds more segments than the task.
void TnTitulosClassificacao::montarPrefixo(const std::vector<std::string>& segmentos,
                                           const std::string& classifTarefa) {
    int quantidade = 1;
    if (segmentos[0] == segmentoTopoAnterior_) {
        const int nivelTarefa = CountLevels(classifTarefa);
        const int nivelTitulo = CountLevels(ultimoTitulo_);
        int descartar = 1;
        if (nivelTarefa == nivelTitulo && classifTarefa != ultimoTitulo_)
            descartar = 2;
        else if (nivelTarefa - nivelTitulo > 1)
            descartar = 0;
        quantidade = std::min(nivelTitulo - descartar + 1, static_cast<int>(segmentos.size()));
    }
    prefixo_.clear();
    for (int i = 0; i < quantidade; ++i) Nutil::Add(prefixo_, segmentos[static_cast<size_t>(i)], kSeparador, false);
    segmentosPrefixo_ = quantidade;
}

// Walks forward from where the last search stopped: each title row equal to the prefix prints
// and lengthens the prefix by the task's next segment. Once the prefix reaches the task's own
// level, the row after the cursor is looked at too (a title equal to the task's
// classification), and the cursor steps back one row before the search ends.
void TnTitulosClassificacao::procurarTitulos(const std::vector<std::string>& segmentos) {
    const int niveisTarefa = static_cast<int>(segmentos.size());
    while (!titulos_->Eof()) {
        if (classificacao_->AsString() != prefixo_) {
            titulos_->Next();
            continue;
        }
        imprimirTitulo(membro_.SecaoBrancoTitulo);
        if (segmentosPrefixo_ < niveisTarefa) {
            Nutil::Add(prefixo_, segmentos[static_cast<size_t>(segmentosPrefixo_)], kSeparador, false);
            ++segmentosPrefixo_;
        }
        if (segmentosPrefixo_ == niveisTarefa) {
            titulos_->Next();
            // Past the last title row the cursor stays on it: there is no row ahead to print.
            if (!titulos_->Eof() && classificacao_->AsString() == prefixo_) imprimirTitulo(membro_.SecaoBrancoAntecipado);
            titulos_->Prior();
            return;
        }
        titulos_->Next();
    }
}

void TnTitulosClassificacao::imprimirTitulo(int secaoBranco) {
    tituloAnterior_ = ultimoTitulo_;
    if (linhaEmBranco_) relatorio_.RepPrintSection(secaoBranco);
    const std::string classificacao = classificacao_->AsString();
    for (const TnCampoTitulo& campo : membro_.Campos) {
        switch (campo.Valor) {
            case TnValorTitulo::Codigo: escrever(campo.Destino, codigo_->AsString()); break;
            case TnValorTitulo::ClassificacaoComS: escrever(campo.Destino, "S " + classificacao); break;
            case TnValorTitulo::Classificacao: escrever(campo.Destino, classificacao); break;
            case TnValorTitulo::Descricao: escrever(campo.Destino, descricao_->AsString()); break;
            case TnValorTitulo::LetraS: escrever(campo.Destino, "S"); break;
        }
    }
    for (const std::string& destino : membro_.Esvaziados) escrever(destino, "");
    relatorio_.RepPrintSection(membro_.SecaoTitulo);
    ultimoTitulo_ = classificacao;
}

void TnTitulosClassificacao::escrever(const std::string& destino, const std::string& texto) {
    if (membro_.Saida == TnSaidaTitulo::Legenda)
        relatorio_.RepObjCaptionLiteral(destino, texto);
    else
        relatorio_.RepParam(destino, texto);
}
