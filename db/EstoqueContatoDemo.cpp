#include "db/EstoqueContatoDemo.h"

#include "db/ComandoSqlite.h"

namespace {

// Paper and pens are bought in boxes and kept in units; invoice 532 carries freight beyond its
// items and entered with a time of day; paper has two prices on its last entry date; staples end
// above their maximum, toner below its minimum, envelopes at zero; folders and clips never moved.
constexpr const char* kEstoque = R"(
INSERT INTO MATLESCRIT (CODIGOMATLESCRIT, DESCRMATLESCRIT, SIGLAUNIDMED, ESTOQUEMINIMO, ESTOQUEMAXIMO) VALUES
 (1, 'Papel A4 75g', 'RESMA', 10, 40),
 (2, 'Caneta esferográfica azul', 'UN', 20, 100),
 (3, 'Grampos 26/6', 'CX', 5, 10),
 (4, 'Toner para impressora laser', 'UN', 2, 6),
 (5, 'Pasta suspensa', 'UN', 0, 0),
 (6, 'Envelope pardo A4', 'UN', 0, 50),
 (7, 'Clipes nº 2', 'CX', 5, 20);
INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA) VALUES
 (1, 'Papelaria Saber Distribuidora Ltda'),
 (2, 'Comercial Escritório Total Ltda'),
 (3, 'Tinta & Toner Suprimentos Ltda');
INSERT INTO NOTAENTRESCRIT (CODIGOPESSOA, NUMERONE, SERIENE, DATAENTRADANE, VALORNE) VALUES
 (1, 1001, '1', '2025-01-15', 420.00),
 (2, 532, 'U', '2025-02-10 14:35:00', 205.50),
 (3, 77, '1', '2025-03-05', 380.00),
 (1, 1002, '1', '2025-03-20', 460.00),
 (3, 81, '1', '2025-03-20', 159.00);
INSERT INTO ITEMNEESCRIT (CODIGOPESSOA, NUMERONE, SERIENE, SEQITEMNE, CODIGOMATLESCRIT, QTDEMATL, QTDEMATLCONV,
                          VALORUNITMATL, TOTALMATL) VALUES
 (1, 1001, '1', 1, 1, 3, 30, 110.00, 330.00),
 (1, 1001, '1', 2, 2, 2, 100, 45.00, 90.00),
 (2, 532, 'U', 1, 3, 12, 12, 8.50, 102.00),
 (2, 532, 'U', 2, 6, 2, 20, 45.00, 90.00),
 (3, 77, '1', 1, 4, 2, 2, 190.00, 380.00),
 (1, 1002, '1', 1, 1, 4, 40, 115.00, 460.00),
 (3, 81, '1', 1, 1, 1, 10, 112.00, 112.00),
 (3, 81, '1', 2, 2, 1, 50, 47.00, 47.00);
INSERT INTO REQESTALMOX (NUMEROREQEST, DATAREQ, CODIGOUSUARIO) VALUES
 (1, '2025-01-20', 1), (2, '2025-02-12', 3), (3, '2025-03-10', 5), (4, '2025-03-25', 2), (5, '2025-04-02', 7);
INSERT INTO REQITEMESTALMOX (NUMEROREQEST, CODIGOMATLESCRIT, QTDEMATL) VALUES
 (1, 1, 8), (1, 2, 20),
 (2, 6, 12), (2, 1, 6),
 (3, 6, 8), (3, 4, 1), (3, 2, 15),
 (4, 1, 10), (4, 3, 1),
 (5, 2, 30);
)";

// Contact 42 has three telephones and contact 3 none; the details are plain RTF, RTF with
// accents written as \'hh and \uN, empty, plain text and absent.
constexpr const char* kContatos = R"(
INSERT INTO CONTATO (CODIGOCONTATO, NOMECONTATO, EMAIL) VALUES
 (1, 'Receita Federal - Atendimento', 'atendimento@receita.exemplo.gov.br'),
 (2, 'Banco Horizonte S.A.', 'empresas@bancohorizonte.exemplo.com.br'),
 (3, 'Sindicato dos Contabilistas', NULL),
 (42, 'José Antônio Pereira', 'jose.pereira@exemplo.com.br');
INSERT INTO CONTATOTELEFONE (CODIGOCONTATO, SEQTELEFONE, TELEFONE) VALUES
 (1, 1, '(11) 3003-1000'), (1, 2, '(11) 3003-1001'),
 (2, 1, '(11) 4004-2020'),
 (42, 1, '(11) 98765-4321'), (42, 2, '(11) 3222-1100'), (42, 3, '(19) 3251-0099');
INSERT INTO CONTATOHISTORICO (SEQCONTATOHIST, CODIGOCONTATO, DATACONTATO, CODIGOUSUARIO, DURACAOCONTATO, DETALHCONTATO) VALUES
 (1, 1, '2025-02-03', 1, 35, '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Arial;}}\f0\fs20 Consulta sobre parcelamento.\par Retornar em 10 dias.\par}'),
 (2, 42, '2025-02-10', 3, 125, '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 Reuni\''e3o com o cliente Jos\''e9:\par documenta\uc1\u231?\u227?o entregue.\par}'),
 (3, 2, '2025-03-01', 2, 0, ''),
 (4, 3, '2025-03-15', 5, 59, 'Ligação sem retorno.'),
 (5, 42, '2025-04-01', 1, 6000, NULL);
)";

}  // namespace

void GravarEstoqueContatosDemo(sqlite3* db) {
    ExecutarSqlite(db, kEstoque);
    ExecutarSqlite(db, kContatos);
}
