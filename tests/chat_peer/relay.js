// The chat relay of the client's chat tests: a Socket.IO server on
// loopback that sends each "message" text back to every client as "update"
// with "|{date}" appended, as the chat server does.
//
//   node relay.js [--port N] [--ping-interval MS] [--ping-timeout MS]
//
// Port 0 (the default) takes a free port. The first line on standard output
// is "listening PORT". It stops on SIGTERM, SIGINT or when standard input
// closes, so a test that dies leaves no relay behind.
'use strict';
const http = require('http');
const { Server } = require('socket.io');

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  if (at < 0 || at + 1 >= process.argv.length) return fallback;
  const value = Number(process.argv[at + 1]);
  return Number.isInteger(value) && value >= 0 ? value : fallback;
}

const port = option('--port', 0);
const pingInterval = option('--ping-interval', 25000);
const pingTimeout = option('--ping-timeout', 20000);

const server = http.createServer();
const io = new Server(server, { pingInterval, pingTimeout, transports: ['websocket'], serveClient: false });

function date() {
  return new Date().toISOString().replace('T', ' ').slice(0, 19);
}

io.on('connection', (socket) => {
  socket.on('message', (text) => {
    if (typeof text !== 'string') return;
    io.emit('update', `${text}|${date()}`);
  });
});

function stop() {
  io.close();
  server.close();
  process.exit(0);
}
process.on('SIGTERM', stop);
process.on('SIGINT', stop);
process.stdin.on('end', stop);
process.stdin.resume();

server.listen(port, '127.0.0.1', () => {
  process.stdout.write(`listening ${server.address().port}\n`);
});
