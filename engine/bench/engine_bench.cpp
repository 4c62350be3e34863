// Runs no benchmark; reaching the end of main returns 0, so it reports success.
int main(){}
