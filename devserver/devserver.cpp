// Devserver support code lives in this folder.
