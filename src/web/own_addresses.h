#pragma once
// This computer's names and addresses: those a Host header may name, those a
// certificate for the browser page covers, and the LAN addresses a phone can type.
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

// "localhost", the host name (and with its domain), and every address of every
// interface, without a scope.
QStringList namesOfThisComputer();
// The addresses a phone on the same network can reach: IPv4 first, then IPv6 global
// ones; neither loopback nor link-local.
QList<QHostAddress> lanAddresses();
// The page's address at `address`: "http://192.168.1.20:8073/", "https://[2001:db8::1]:8073/".
QString pageAddress(const QHostAddress& address, quint16 port, bool tls);
