/*
 * Writes the demo's corporate and bookkeeping data with one SQL script. UPDATEs fill in the logo
 * and quota value on EMPRESA and ESTAB rows, then INSERTs add minutes, partners, accountants, a
 * chart of accounts and monthly debit and credit totals. The UPDATEs change nothing unless those
 * rows already exist, so GravarCadastrosDemo, which inserts them, has to run first. Competence is
 * written as year and month, 202503 for March 2025. Company 1's balances net to zero, with
 * 17,300.00 both debited and credited, while company 4's March leaves 50.00 more debit than
 * credit.
 */
#include "db/AtaSocioDemo.h"

#include "db/ComandoSqlite.h"

namespace {

// Company 1 (two establishments) holds three minutes in 2025; company 4 one in 2025 and one in
// 2024; the others none. Company 1's logo is a 64x64 PNG, company 4's bytes are no image.
// Company 4's quota has no nominal value.
constexpr const char* kAtasSocios = R"(
UPDATE EMPRESA SET LOGOTIPOEMPRESA = X'89504E470D0A1A0A0000000D4948445200000040000000400806000000AA6971DE000000274944415478DAEDC1010D000000C2A0F74F6D0E37A000000000000000000000000000000080770340400001AF7A0EE80000000049454E44AE426082'
 WHERE CODIGOEMPRESA = 1;
UPDATE EMPRESA SET LOGOTIPOEMPRESA = CAST('sem imagem' AS BLOB) WHERE CODIGOEMPRESA = 4;
UPDATE ESTAB SET VALORNOMINALCOTAS = 1.00 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1;
UPDATE ESTAB SET VALORNOMINALCOTAS = 0 WHERE CODIGOEMPRESA = 4 AND CODIGOESTAB = 1;
UPDATE ESTAB SET VALORNOMINALCOTAS = 10.00 WHERE CODIGOEMPRESA = 2 AND CODIGOESTAB = 1;
INSERT INTO ATASOCIO (CODIGOEMPRESA, SEQATASOCIO, DATAATASOCIO, DETALHEATASOCIO) VALUES
 (1, 1, '2025-01-15', 'Aos quinze dias do mês de janeiro de 2025, reuniram-se os sócios da sociedade, na sua sede, para deliberar sobre a aprovação das contas do exercício de 2024.
Aprovadas as contas por unanimidade, nada mais havendo a tratar, foi lavrada a presente ata.'),
 (1, 2, '2025-04-30', 'Deliberação sobre a distribuição de lucros do exercício de 2024 na proporção das quotas de cada sócio.'),
 (1, 3, '2025-09-10', 'Eleição da administração para o biênio 2025-2027.
Ficam reeleitos os administradores em exercício.
Encerramento.'),
 (4, 1, '2024-12-20', 'Alteração do endereço da sede.'),
 (4, 2, '2025-03-28', 'Aprovação do balanço patrimonial e das demonstrações financeiras do exercício de 2024.');
INSERT INTO SOCIO (CODIGOEMPRESA, SEQSOCIO, NOMESOCIO, QUANTCOTAS, ADMINISTRADOR) VALUES
 (1, 1, 'Ana Paula Ferreira', 60000.00, 1),
 (1, 2, 'Carlos Eduardo Lima', 40000.00, 0),
 (2, 1, 'Marta Regina Souza', 25000.00, 1),
 (4, 1, 'Marcos Vinícius Rocha', 15000.00, 1),
 (4, 2, 'Juliana Costa', 5000.00, 0);
INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, CRCCONT) VALUES
 (1, 'Roberto Almeida Santos', 'SP-123456/O-7'),
 (2, 'Fernanda Oliveira Prado', 'SP-654321/O-2');
INSERT INTO CONTACTB (CODIGOEMPRESA, CODIGOCONTA, CLASSIFCONTA, TIPOCONTA, DESCRCONTA) VALUES
 (1, 1, '1', 1, 'ATIVO'),
 (1, 2, '1.1', 1, 'ATIVO CIRCULANTE'),
 (1, 3, '1.1.01', 2, 'Caixa'),
 (1, 4, '1.1.02', 2, 'Bancos conta movimento'),
 (1, 5, '1.1.03', 2, 'Aplicações financeiras'),
 (1, 6, '2', 1, 'PASSIVO'),
 (1, 7, '2.1', 2, 'Fornecedores'),
 (1, 8, '2.2', 2, 'Capital social'),
 (4, 1, '1.1.01', 2, 'Caixa'),
 (4, 2, '2.2', 2, 'Capital social');
INSERT INTO SALDOCONTACTB (CODIGOEMPRESA, CODIGOCONTA, COMPETENCIA, DEBITO, CREDITO) VALUES
 (1, 3, 202501, 10000.00, 0), (1, 8, 202501, 0, 10000.00),
 (1, 4, 202502, 4000.00, 0), (1, 3, 202502, 0, 4000.00),
 (1, 3, 202503, 2500.00, 0), (1, 7, 202503, 0, 2500.00),
 (1, 7, 202504, 800.00, 0), (1, 4, 202504, 0, 800.00),
 (4, 1, 202503, 500.00, 0), (4, 2, 202503, 0, 450.00);
)";

}  // namespace

// The script is a fixed literal, so no value is bound, and the line breaks inside the
// DETALHEATASOCIO strings are stored as part of the minutes' text. Company 1 holds 100,000 quotas
// (60,000 plus 40,000) at 1.00 each, and company 2's single partner holds 25,000 at 10.00.
void GravarAtasSociosDemo(sqlite3* db) { ExecutarSqlite(db, kAtasSocios); }
