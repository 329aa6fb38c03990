#pragma once

// The classification title tree of the task reports: before a task line the report asks for
// the title rows (TAREFA rows of TIPOTAREFA 1) whose classifications lead to the task's, and
// they print as title lines, so that the listing reads like an outline. Each report is a
// member with its own descriptor: where a title line goes, which blank sections separate it
// and at which group breaks the title rows are walked again from the start.

#include <string>
#include <vector>

#include "platform/data/Nutildb.h"
#include "platform/report/Kpxbasedll.h"

// Where a member writes its title line: captions of layout objects or print parameters.
enum class TnSaidaTitulo { Legenda, ParametroImpressao };

// What a place of the title line receives from the title row.
enum class TnValorTitulo {
    Codigo,             // the task code
    ClassificacaoComS,  // "S " + classification
    Classificacao,      // the classification alone
    Descricao,          // the description
    LetraS,             // the text "S"
};

struct TnCampoTitulo {
    std::string Destino;  // object or print parameter
    TnValorTitulo Valor;
};

// The group breaks at which a member walks the title rows again from the first.
enum TnQuebraTitulos : unsigned {
    tqtNenhuma = 0,
    tqtUsuario = 1,       // the responsible user changes
    tqtEmpresaEstab = 2,  // the company or establishment changes
};

struct TnMembroTitulos {
    std::string OpcaoArvore;         // the layout option
    std::string ValorArvore;         // its value that selects the tree
    std::string OpcaoLinhaEmBranco;  // "1": a blank section before every title line
    int SecaoBrancoTitulo;           // before a title found by the search
    int SecaoBrancoAntecipado;       // before the title found by looking one row ahead
    TnSaidaTitulo Saida;
    std::vector<TnCampoTitulo> Campos;    // written in this order
    std::vector<std::string> Esvaziados;  // then these are emptied
    int SecaoTitulo;                      // and this section prints
    unsigned Rebobinar;                   // TnQuebraTitulos flags
};

// Whether the report's layout option selects the tree for this member.
bool ArvoreSelecionada(const TkpxBaseDll& relatorio, const TnMembroTitulos& membro);

// The title rows of one run and the state of the walk over them. The title rows are read once,
// when the object is built, and released with it, however the run ends.
class TnTitulosClassificacao {
public:
    TnTitulosClassificacao(TkpxBaseDll& relatorio, const TnMembroTitulos& membro);

    // Prints the title lines that lead to the classification of the task line about to print.
    void InserirTitulosClassificacao(const std::string& classifTarefa);

    // A group break of the report: when the member rewinds at it, the walk starts again from
    // the first title row with its state emptied. Prints nothing.
    void Quebra(TnQuebraTitulos quebra);

    static constexpr const char* kSqlTitulos =
        " select CODIGOTAREFA ,DESCRTAREFA ,TIPOTAREFA ,CLASSIFTAREFA from TAREFA where TIPOTAREFA = 1 order by "
        "CLASSIFTAREFA ";

private:
    void montarPrefixo(const std::vector<std::string>& segmentos, const std::string& classifTarefa);
    void procurarTitulos(const std::vector<std::string>& segmentos);
    void imprimirTitulo(int secaoBranco);
    void escrever(const std::string& destino, const std::string& texto);

    TkpxBaseDll& relatorio_;
    const TnMembroTitulos& membro_;
    bool linhaEmBranco_;
    Nutildb::TnSQLDataSet titulos_;
    TField* codigo_;
    TField* descricao_;
    TField* classificacao_;

    std::string segmentoTopoAnterior_;
    std::string prefixo_;
    int segmentosPrefixo_ = 0;
    std::string ultimoTitulo_;
    std::string tituloAnterior_;
};
