#pragma once

// The database schema, compiled in from db/schema.sql.
inline constexpr const char* kSchemaSql = R"vlumschema()vlumschema";
